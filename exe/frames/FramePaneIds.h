#pragma once
// Commands and controls of the frame panes.

constexpr unsigned int ID_FRAME_VIEW_FIND = 37680;
constexpr unsigned int ID_FRAME_VIEW_WRKACTJOB = 37088;
constexpr unsigned int ID_FRAME_FIND_NEXT = 37913;
constexpr unsigned int ID_FRAME_FIND_PREVIOUS = 37914;
// The find pane's box of the text to find.
constexpr int IDC_FIND_PANE_TEXT = 1298;
