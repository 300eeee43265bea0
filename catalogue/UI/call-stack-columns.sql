-- Captions of the columns of the trace's call stack reports.
INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('IAD_QRECN', 'Event record number', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('QTITSP', 'Event time', '', '', '1', '0', '1', '0', '0', 'NONE', '');
