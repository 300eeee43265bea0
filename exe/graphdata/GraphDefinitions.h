#pragma once
// The graph definitions behind the report side's graph link, installed at start.
void InstallGraphDefinitions();
