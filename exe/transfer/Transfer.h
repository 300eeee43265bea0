#pragma once
// Registers what collection management gives the lower subsystems: the job scheduler's
// options for the collection wizards and the ASP selection of collection graphs.
void InstallTransfer();
// Takes back what InstallTransfer registered.
void UninstallTransfer();
