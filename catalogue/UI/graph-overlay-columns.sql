-- Captions of the columns behind what graphs mark besides their values: the situation an
-- interval was found in, the collection a row comes from, and the numbered columns whose
-- first row names them.
INSERT INTO COLUMNDESCS(RCNAM, RCDESC, COLOR, PALETTE, LINEWIDTH, BORDERCOLOR, BORDERWIDTH, PATTERNINDEX,
    LINESTYLE, WIDGET, WIDGETCOLOR) VALUES
    ('SITID', 'Situation', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('SITFLAGS', 'Situations found', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('SITSTRTIME', 'Situation start', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('SITENDTIME', 'Situation end', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('MBRNAME', 'Collection', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('F2', 'Column 2', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('F3', 'Column 3', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('F4', 'Column 4', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('F5', 'Column 5', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('F6', 'Column 6', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('F7', 'Column 7', '', '', '1', '0', '1', '0', '0', 'NONE', ''),
    ('F8', 'Column 8', '', '', '1', '0', '1', '0', '0', 'NONE', '');
