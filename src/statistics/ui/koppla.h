#pragma once
// How the main window reaches the statistics, the film tip and the report
// window: the commands of the registry its menus run.
namespace statistics {
void koppla();
} // namespace statistics
