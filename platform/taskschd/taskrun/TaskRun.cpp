// vantrel-taskrun: starts the user's scheduled tasks when they are due. One pass by
// default, waiting for the programs it started; with --loop a pass every 30 seconds until
// ended. --store names another task store, --now YYYY-MM-DDTHH:MM:SS runs the clock from
// that local time.
#include "TaskRunner.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include <unistd.h>

namespace
{
volatile std::sig_atomic_t g_stop = 0;

void OnStop(int)
{
    g_stop = 1;
}

// One pass; false after saying so when the store cannot be read.
bool Pass(taskschd::TaskRunner& runner)
{
    HRESULT result = taskschd::kOk;
    runner.RunPass(&result);
    if (result == taskschd::kOk)
        return true;
    std::fprintf(stderr, "vantrel-taskrun: the task store %s cannot be read\n",
                 taskschd::TaskService::StorePath().c_str());
    return false;
}

int Usage()
{
    std::fprintf(stderr, "usage: vantrel-taskrun [--loop] [--store FILE] [--now YYYY-MM-DDTHH:MM:SS]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    bool loop = false;
    std::time_t offset = 0;
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (option == "--loop")
            loop = true;
        else if (option == "--store" && i + 1 < argc)
            taskschd::TaskService::SetStorePath(argv[++i]);
        else if (option == "--now" && i + 1 < argc)
        {
            std::time_t now = 0;
            if (!taskschd::ParseStartBoundary(argv[++i], now) || std::strlen(argv[i]) != 19)
                return Usage();
            offset = now - std::time(nullptr);
        }
        else
            return Usage();
    }
    struct sigaction stop{};
    stop.sa_handler = OnStop;
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);

    taskschd::TaskRunner runner([offset] { return std::time(nullptr) + offset; });
    if (!loop)
    {
        if (!Pass(runner))
            return 1;
        while (runner.HasRunning() && !g_stop)
        {
            runner.Reap();
            ::usleep(100000);
        }
        return 0;
    }
    while (!g_stop)
    {
        Pass(runner);
        for (int step = 0; step < 120 && !g_stop; ++step)
        {
            runner.Reap();
            ::usleep(250000);
        }
    }
    runner.Reap();
    return 0;
}
