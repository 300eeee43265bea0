#pragma once
// The thumbnail page's template and its text box (the picture is IDC_THUMBNAIL_PICTURE).

constexpr unsigned int IDD_THUMBNAIL_PAGE = 4741;
constexpr unsigned int IDC_THUMBNAIL_TEXT = 4057;
