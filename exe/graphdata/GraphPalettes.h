#pragma once
// Named palettes of series colours (table PALETTES of the user-interface database),
// the fixed colours of border codes and the one generator of random colours. The store
// loads on the first colour request that names no colour and lives until FreePalettes.
// User-interface thread only.
#include "CString.h"

void LoadPalettes();
// The palette's colour at its next position, which then advances and wraps; false when
// the name names no palette.
bool NextPaletteColor(const CString& palette, CString& color);
void ResetPaletteRotation();
void FreePalettes();
inline void ClearPaletteCache()
{
    FreePalettes();
}
// "0,0,0" for 0, "255,0,0" for 2, "0,0,255" for 3, "0,128,0" for 4, "255,255,255" for 5,
// "" otherwise (the fill colour is used).
CString GetBorderColorText(int code);

// The random colour generator: a number from 0 to below the bound, a re-seed from its own
// next number modulo 1000, and the seed tests set.
int RandomGraphColorNumber(int bound);
void ReseedGraphColors();
void SetGraphColorSeed(unsigned seed);
