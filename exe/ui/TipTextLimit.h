#pragma once
// The length limit of a cell tip: the TipMaxChars setting as used (0 means 1000, above
// 5000 means 5000; the adjusted value is kept), and a longer text cut to ten characters
// less with "<truncated" after them, so that the tip is exactly the limit long.
#include "CString.h"

CString LimitTipText(const CString& text, int& maxChars);
