#pragma once
// Registers the graph data managers' part of the graph-point quick view page.
void InstallGraphQuickView();
