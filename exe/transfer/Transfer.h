#pragma once
// Registers what collection management gives the lower subsystems: the job scheduler's
// options for the collection wizards, the ASP selection of collection graphs and the
// monitor record copy dialog.
void InstallTransfer();
// Takes back what InstallTransfer registered.
void UninstallTransfer();
