#pragma once
// Registers the stored-procedure manager of the analysis routines, which the folders below
// reach through CreateStoredProcedureMgr.
void InstallAnalysis();
