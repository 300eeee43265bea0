/* Preloaded into the test FTP server (vsftpd run as the test's user), which cannot
 * shut itself into a folder in that mode: once it has read its configuration and
 * certificate and starts listening, the server is rooted at $VANTREL_FTP_ROOT. The
 * files it opens later from outside that root ($VANTREL_FTP_KEEP, separated by ":")
 * are opened before, and the account lookup of the anonymous session is answered
 * here, since the root holds no password file.
 * Preloaded into OpenSSH's sftp-server, which never listens, it roots the server at
 * $VANTREL_SFTP_ROOT on its one account lookup, made once its standard files are set
 * up and before it reads its first request; a server that cannot be rooted finds no
 * account and ends. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

enum
{
    kMaxKept = 4,
    kMaxPath = 1024
};

static char g_keptPath[kMaxKept][kMaxPath];
static int g_keptFd[kMaxKept] = {-1, -1, -1, -1};
static int g_keptCount;

static void KeepFiles(const char* list)
{
    while (list && *list && g_keptCount < kMaxKept)
    {
        const char* end = strchr(list, ':');
        const size_t length = end ? (size_t)(end - list) : strlen(list);
        if (length > 0 && length < kMaxPath)
        {
            memcpy(g_keptPath[g_keptCount], list, length);
            g_keptPath[g_keptCount][length] = '\0';
            g_keptFd[g_keptCount] = open(g_keptPath[g_keptCount], O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            ++g_keptCount;
        }
        list = end ? end + 1 : NULL;
    }
}

int listen(int fd, int backlog)
{
    static int (*real)(int, int);
    if (!real)
        real = (int (*)(int, int))dlsym(RTLD_NEXT, "listen");
    const char* root = getenv("VANTREL_FTP_ROOT");
    if (root && *root)
    {
        KeepFiles(getenv("VANTREL_FTP_KEEP"));
        /* Without the root the server must not serve at all. */
        if (chroot(root) != 0 || chdir("/") != 0)
            return -1;
        unsetenv("VANTREL_FTP_ROOT");
    }
    return real(fd, backlog);
}

/* A kept file: a private copy for readers (each with its own offset), the shared
 * descriptor for writers (the log, appended to). */
static int OpenKept(int index, int flags)
{
    if ((flags & O_ACCMODE) != O_RDONLY)
        return dup(g_keptFd[index]);
    const int copy = memfd_create("kept", MFD_CLOEXEC);
    if (copy < 0)
        return -1;
    char buffer[4096];
    off_t offset = 0;
    ssize_t got;
    while ((got = pread(g_keptFd[index], buffer, sizeof buffer, offset)) > 0)
    {
        if (write(copy, buffer, (size_t)got) != got)
        {
            close(copy);
            errno = EIO;
            return -1;
        }
        offset += got;
    }
    lseek(copy, 0, SEEK_SET);
    return copy;
}

int open64(const char* path, int flags, ...)
{
    static int (*real)(const char*, int, ...);
    if (!real)
        real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open64");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE))
    {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    for (int i = 0; i < g_keptCount; ++i)
        if (g_keptFd[i] >= 0 && strcmp(path, g_keptPath[i]) == 0)
            return OpenKept(i, flags);
    return real(path, flags, mode);
}

/* The fortified two-argument form the server is built with. */
int __open64_2(const char* path, int flags)
{
    return open64(path, flags);
}

struct passwd* getpwnam(const char* name)
{
    static struct passwd entry;
    static char nameCopy[64];
    static char folder[] = "/";
    static char shell[] = "/bin/false";
    static char none[] = "";
    strncpy(nameCopy, name, sizeof nameCopy - 1);
    entry.pw_name = nameCopy;
    entry.pw_passwd = none;
    entry.pw_uid = getuid();
    entry.pw_gid = getgid();
    entry.pw_gecos = none;
    entry.pw_dir = folder;
    entry.pw_shell = shell;
    return &entry;
}

/* Only the rooted sftp-server is answered here; any other caller asks the system. */
struct passwd* getpwuid(uid_t uid)
{
    static struct passwd* (*real)(uid_t);
    static int rooted;
    if (!real)
        real = (struct passwd * (*)(uid_t)) dlsym(RTLD_NEXT, "getpwuid");
    const char* root = getenv("VANTREL_SFTP_ROOT");
    if (!rooted && root && *root)
    {
        if (chroot(root) != 0 || chdir("/") != 0)
            return NULL;
        unsetenv("VANTREL_SFTP_ROOT");
        rooted = 1;
    }
    if (!rooted)
        return real(uid);
    struct passwd* entry = getpwnam("sftp");
    entry->pw_uid = uid;
    return entry;
}
