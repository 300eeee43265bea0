#pragma once
// The catalogue's table functions, LIBRARY_INFO and OBJECT_STATISTICS, in the database
// server's table of table functions.
void RegisterCatalogueTableFunctions();
