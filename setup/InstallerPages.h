#pragma once
// The installer's pages in the sheet's page table, with their templates joined to the
// process's resources.
void RegisterInstallerPages();
