-- Column descriptions kept with the system-collection catalogue: collector columns not yet
-- moved into the shared UI catalogue.
INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('CPUQUEUED', 'CPU queued (ms)', '128,0,128', 'Purples', '1', '0', '1', '0', '0', 'NONE', ''),
    ('RMTDBCPU', 'Remote database server''s CPU (ms)', '', '', '', '', '', '', '', 'NONE', ''),
    ('CPUPCTINT', 'Interval CPU utilization (%)', '0,128,0', 'Greens', '2', '1', '1', '0', '0', 'NONE', '');
