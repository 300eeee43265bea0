#pragma once
// A pattern brush of one of the fill patterns, over a monochrome 8 x 8 bitmap. The caller
// owns both objects and keeps the bitmap as long as the brush.
class CBitmap;
class CBrush;

// The pattern is 0 for a negative number, else the number modulo 33; the result of the
// brush's creation.
int CreatePatternBrushFromIndex(CBrush* brush, CBitmap* bitmap, int pattern);
