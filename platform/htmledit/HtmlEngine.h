#pragma once
// The web engine's start: what Chromium needs here before the first view (no GPU; no
// sandbox when the program runs as root, which Chromium otherwise refuses, with a warning
// in the log), and the one profile of the process, which keeps nothing on disk.
class QWebEngineProfile;

namespace platform
{
// Sets the engine's environment once, unless the caller's environment already says.
void PrepareHtmlEngine();
QWebEngineProfile* HtmlEngineProfile();
} // namespace platform
