-- The columns of the task-count search's graph (1890) that the shared descriptions lack.
INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('CPUMS', 'Processor time (ms)', '0,128,0', 'Greens', '2', '1', '1', '0', '0', 'NONE', '');
