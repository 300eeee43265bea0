#pragma once
// Host character data (EBCDIC bytes of a CCSID) turned into the workstation's ANSI
// bytes (Windows-1252). Stateless; any thread.
#include "HostCodePages.h"
#include "Win32Types.h"

// Mode 1: always through the code page converter; mode 2: the built-in tables for
// code pages 37 and 500, the converter for all others; any other mode leaves code
// pages 37 and 500 untouched. A code page the converter does not know is read as 37.
// Returns the last byte written (tables), the bytes written (converter), or 0.
int ConvertHostCharData(const BYTE* source, int count, BYTE* target, int ccsid, int mode);
