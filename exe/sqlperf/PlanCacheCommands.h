#pragma once
// What the plan-cache views share: the root a folder stands for in the root's commands,
// and the end of a plan-cache or SQL monitor collection.
class CFolder;
class CFolderPlanCache;

// The root of a plan-cache root or sub-root; null for any other folder.
CFolderPlanCache* PlanCacheRootOf(CFolder* folder);
// Runs the root command on the folder's root; FALSE when the folder stands for none.
bool RunPlanCacheRootCommand(CFolder* folder, unsigned int command);
// The extract (33099) or search (33100) dialog of a snapshot folder, or the search of an
// SQL monitor folder; FALSE for another folder.
bool RunSnapshotDialog(CFolder* folder, unsigned int command, class CWnd* parent);
// The link dialog of a snapshot's or an SQL monitor's folder to a job-wait collection of its
// period; TRUE after OK, FALSE for another folder or Cancel.
bool LinkToJobWaitCollection(class CWnd* parent, CFolder* folder);
// The collection's end; FALSE for another folder.
bool EndPlanCacheCollection(CFolder* folder, bool activeOnly);
