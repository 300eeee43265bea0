#pragma once
// GDI font handles as Qt fonts and back: lfHeight below 0 is the character height in
// pixels, above 0 the cell height; weights and italics carry over.
#include "Gdi.h"

#include <QtGui/QFont>

QFont QFontFromHandle(HFONT font);
QFont QFontFromLogFont(const LOGFONT& description);
// Puts the face into the LOGFONT: 31 bytes and a terminator at most, a longer name cut
// at a whole character.
void SetLogFontFace(LOGFONT& font, const QString& face);
