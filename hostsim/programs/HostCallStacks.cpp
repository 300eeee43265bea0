#include "HostCallStacks.h"

#include "HostJobFiles.h"
#include "HostJobThreads.h"

namespace
{
HostCallLevel Program(const std::string& program, const std::string& library, int model, const std::string& statement)
{
    HostCallLevel level;
    level.program = program;
    level.library = library;
    level.module = program;
    level.moduleLibrary = library;
    level.procedure = model == 0 ? program : std::string();
    level.statements = {statement};
    level.model = model;
    level.boundary = "1";
    return level;
}

std::vector<HostCallLevel> Mixed()
{
    std::vector<HostCallLevel> levels;
    levels.push_back(Program("QCMD", "QSYS", 1, "0000000114"));
    HostCallLevel service = Program("PGMA", "APPLIB", 0, "0000000042");
    service.module = "MODA";
    service.procedure = "main";
    service.statements = {"0000000042", "0000000043", "abc"};
    levels.push_back(service);
    // A procedure of a service program: the program is no *PGM.
    HostCallLevel priced = Program("SRVA", "APPLIB", 0, "0000000018");
    priced.module = "SRVM2";
    priced.procedure = "PriceOf";
    levels.push_back(priced);
    levels.push_back(Program("QWCRDTAA", "QSYS", 0, "0000000007"));
    HostCallLevel root;
    root.format = "STKE0200";
    root.program = "start";
    root.directory = "/";
    root.module = "crt0";
    root.procedure = "__start";
    root.line = 12;
    root.address = std::string("\x00\x00\x00\x00\x10\x00\x02\x3c", 8);
    root.offset = 0x3c;
    levels.push_back(root);
    HostCallLevel unnamed = root;
    unnamed.program.clear();
    unnamed.directory = "/usr/lib";
    unnamed.bits = "1";
    levels.push_back(unnamed);
    HostCallLevel lic;
    lic.format = "STKE0300";
    lic.procedure = "#cfmir";
    lic.module = "#cfmir";
    lic.offset = 0x1a4;
    levels.push_back(lic);
    HostCallLevel java;
    java.format = "STKE0400";
    java.program = "com/example/Main";
    java.procedure = "run";
    java.signature = "([Ljava/lang/String;)V";
    java.line = 27;
    java.offset = 5;
    levels.push_back(java);
    HostCallLevel unknown;
    unknown.format = "STKE9999";
    levels.push_back(unknown);
    return levels;
}
} // namespace

namespace HostCallStacks
{
bool Set(HostStore& store, const std::string& number, const std::string& kind, int count)
{
    if (kind != "none" && kind != "mixed" && !(kind == "deep" && count > 0))
        return false;
    return HostJobActivity::Set(store, number, "stack", kind, kind == "deep" ? count : 0);
}

std::vector<HostCallLevel> Of(HostStore& store, const std::string& number, const std::string& program)
{
    int64_t count = 0;
    const std::string kind = HostJobActivity::KindOf(store, number, "stack", &count);
    if (kind == "mixed")
        return Mixed();
    std::vector<HostCallLevel> levels;
    if (kind == "deep")
        for (int64_t i = 0; i < count; ++i)
            levels.push_back(Program("PGM" + std::to_string(i % 10000), "APPLIB", 0, std::to_string(i + 1)));
    else
        levels.push_back(Program(program, "QSYS", 0, "1"));
    return levels;
}

std::vector<HostCallLevel> OfThread(const HostThread& thread)
{
    HostCallLevel level = Program(thread.program, "QSYS", 0, std::to_string(thread.statement));
    level.procedure = thread.procedure;
    return {level};
}
} // namespace HostCallStacks
