-- Captions of the columns of the trace's call stack reports.
INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('IAD_QRECN', 'Event record number', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('QTITSP', 'Event time', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('QRECN', 'Record number', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('EVT_JOB', 'Job event, ms since the trace began', '0,0,255', 'Blues', '1', '0', '1', '0', '0', 'NONE', ''),
    ('EVT_PGM_ENTRY', 'Program entry event, ms since the trace began', '0,128,0', 'Greens', '1', '0', '1', '0', '0', 'NONE', '');
