-- The change records of the workbench's builds that the update history shows: HISTORY
-- the current releases, HISTORY_COMPLETE those of 2021 and older. A build is "C" and five
-- digits; MODIFIEDDATE is a timestamp text of which the history shows the date.
CREATE TABLE HISTORY(BUILD TEXT NOT NULL, "DESC" TEXT NOT NULL, COMPONENT TEXT NOT NULL, MODIFIEDDATE TEXT NOT NULL,
    TYPE TEXT NOT NULL);
CREATE TABLE HISTORY_COMPLETE(BUILD TEXT NOT NULL, "DESC" TEXT NOT NULL, COMPONENT TEXT NOT NULL,
    MODIFIEDDATE TEXT NOT NULL, TYPE TEXT NOT NULL);

INSERT INTO HISTORY VALUES
    ('C12345', 'Property sheets open as tabbed windows of the main window and keep their design size, scrolling when the window is smaller.', 'UI', '2026-12-14 16:20:00', 'Enhancement'),
    ('C12345', 'Create HTML and Create PDF report every open window, or the active one, with what it shows or its full content.', 'UI', '2026-12-14 09:05:00', 'Enhancement'),
    ('C12345', 'Closing a window while its statement runs cancels the statement and keeps the window open.', 'UI', '2026-12-13 11:40:00', 'Fix'),
    ('C12344', 'The update history lists the changes of each build, newest first, and can include older releases.', 'UI', '2026-12-07 15:10:00', 'Enhancement'),
    ('C12344', 'Job wait reports show the wait buckets of the collection''s release.', 'VK', '2026-12-05 10:00:00', 'Fix'),
    ('C12343', 'Owner-data lists sort on the host when a result is larger than the row cache.', 'UI', '2026-11-30 14:25:00', 'Enhancement'),
    ('C12343', char(13) || char(10) || 'Collection services reports:' || char(13) || char(10) ||
               '- disk arm utilisation per interval' || char(13) || char(10) || '- memory pool faulting rates', 'CS', '2026-11-28 08:45:00', 'Enhancement'),
    ('C12342', 'Sign-on prompts remember the last user of each system.', 'UI', '2026-11-21 13:00:00', 'Enhancement'),
    ('C12341', 'SQL plan cache reports open the statement text in the SQL editor.', 'QX', '2026-11-14 09:30:00', 'Enhancement'),
    ('C12341', 'Exports of tables write Windows-1252 text without a byte-order mark.', 'UI', '2026-11-12 16:50:00', 'Fix'),
    ('C12339', 'Graph views keep the selected time range when the collection is refreshed.', 'GV', '2026-10-31 10:15:00', 'Fix'),
    ('C12338', 'The message bar keeps a history of its messages with copy and export.', 'UI', '2026-10-24 12:00:00', 'Enhancement');

INSERT INTO HISTORY_COMPLETE VALUES
    ('C12207', 'Batch model reports compare two collections side by side.', 'CS', '2021-11-19 10:00:00', 'Enhancement'),
    ('C12206', 'Data Viewer windows can be joined into one window of tab groups.', 'UI', '2021-09-03 14:30:00', 'Enhancement'),
    ('C12205', 'Library filters accept generic names with a trailing asterisk.', 'UI', '2021-06-11 09:20:00', 'Fix'),
    ('C12204', 'First release of the performance-analysis workbench for Halvos hosts.', 'UI', '2021-02-26 08:00:00', 'Enhancement');
