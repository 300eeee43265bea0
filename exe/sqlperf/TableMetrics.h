#pragma once
// Registers the table-metrics tree: "Jovane for Halvos" under each host's component root.
void InstallTableMetrics();
