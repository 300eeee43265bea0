#pragma once
// The table function OUTPUT_QUEUE_ENTRIES(library, queue, detail) in QSYS2: the spooled files
// of an output queue as the host's job table holds them, in the database server's table of
// table functions.

void RegisterOutputQueueEntriesTableFunction();
