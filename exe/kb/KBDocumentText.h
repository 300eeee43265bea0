#pragma once
// The texts of a knowledge-base document: its header cells found by their label markers,
// the body file the editor shows, the bottom anchor, the signed entry and the picture
// sources of its IMG tags. Plain text work, any thread.
#include "CString.h"

#include <vector>

namespace KBDocumentText
{
constexpr const char* kCellEnd = "</td>";
constexpr const char* kWideCell = "</font></td><td width=\"211\">";
constexpr const char* kGeneralMarker = "General Description</font></td><td width=\"528\">";
constexpr const char* kDetailMarker = "Detail Description</font></td><td width=\"528\">";
constexpr const char* kBottomAnchor = "<A name=\"bottom\"></A>";

// What lies between the first start marker and the end marker after it; "" when the start
// marker is missing. A cell's end ("</td>") is the one that closes it: cells of tables
// inside the value are skipped.
CString ExtractSection(const CString& text, const CString& start, const CString& end);
// The same part replaced by the value; the text is left as it is when the start marker is
// missing.
void ReplaceSection(CString& text, const CString& start, const CString& end, const CString& value);

// The body without its bottom anchors, in the three forms a saved body may hold.
CString RemoveBottomAnchors(const CString& body);
// The file the editor shows: the detail description in a page of its own, ending in one
// bottom anchor.
CString BodyFileText(const CString& detail);
// The editor's HTML from after its BODY tag, without the closing tags; false when it has
// no BODY tag.
bool BodyOf(const CString& html, CString& body);
// The editor's HTML cut at its "</body>", with one bottom anchor and a signed entry of
// the user at the local time ("%04d-%02d-%02d-%02d.%02d.%02d.%03d") appended.
CString SignedText(const CString& html, const CString& user, const CString& stamp);

// The source of each IMG tag (any case), between the first pair of double quotes after
// "src", in order.
std::vector<CString> ImageSources(const CString& html);
// The part after the last "\" or "/".
CString FileNameOf(const CString& path);
// The detail text of the table row: at most 20480 characters, without apostrophes.
CString DetailForTable(const CString& body);
// A request list of fixed-width items: blanks and line breaks removed, each whole piece
// of the width followed by "\r\n"; a shorter rest is dropped.
CString FixedWidthList(const CString& text, int width);
// A document id of the program's own form, "D" and digits: only such an id enters a path or
// a host command.
bool IsDocumentId(const CString& id);
// An owner or parties field as saved: trimmed, each "," made ";".
CString PeopleField(const CString& text);

// What a mail of a saved document is made of; the mail program reads its file.
struct MailParts
{
    CString owner;
    CString parties;
    CString description; // decoded
    bool created = false; // a new document, else an update
    CString system;
    CString documentId;
    CString url;
    CString documentText; // the document file's text: its header table is sent
    CString mailBody;     // "<BODY>" + the added part + "</BODY>"
    CString pictureFolder; // the cache folder that holds "0/<id>/..." ("/" at its end)
    CString attachment;
    CString build; // a request's build: a row of its own when set
    CString labelColor = "#000080";
    CString labelSize = "4";
    CString textColor = "#000000";
    CString textSize = "3";
};
// The mail file: owner, parties, subject, the HTML body on one line and the attachment,
// each line ending in "\r\n"; the body's relative picture sources become paths in the
// picture folder.
CString MailFileText(const MailParts& parts);
// The same file for a request: its database, id and build rows, its header table in the
// mail's fonts with every cell closed in them, the description as the page holds it.
CString RequestMailFileText(const MailParts& parts);
} // namespace KBDocumentText
