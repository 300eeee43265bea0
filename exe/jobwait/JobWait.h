#pragma once

// Registers the job-wait collections' definitions, folders and links.
void InstallJobWait();
