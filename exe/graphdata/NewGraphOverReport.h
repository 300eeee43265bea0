#pragma once
// A graph the analyst defines over an opened report's rows.
class CVantrelGraphDefinition;
class CVantrelQueryDefinition;
class CVirtualDataManager;
class CWnd;

// A graph definition filled from the report (description, file, library, member,
// statement; a trace report's collection too), then shown in the graph definition sheet,
// modally over the parent. Null when the analyst cancels; the caller owns the graph.
CVantrelGraphDefinition* DefineNewGraphOverReport(CWnd* parent, CVantrelQueryDefinition& report,
                                                  CVirtualDataManager* manager);
