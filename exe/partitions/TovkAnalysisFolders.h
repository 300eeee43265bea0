#pragma once
// The console collections of the analysis database under a console's connection folder.
class CFolder;

namespace TovkAnalysisFolders
{
// Appends "Tovk Configurations" and "Tovk lslparutil statistics" on the chosen analysis
// database; nothing while none is chosen.
void Add(CFolder& console);
} // namespace TovkAnalysisFolders
