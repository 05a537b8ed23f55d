// The prayer-times tool's batch lines, read from stdin as the tool reads them.
#include "fuzzcheck.h"

#include "batch.h"

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = Fuzz::deviceRoot() + QStringLiteral("/batch-input");
    {
        QFile file(input);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    fflush(stdout);
    fflush(stderr);
    const int in = ::open(QFile::encodeName(input).constData(), O_RDONLY);
    const int null = ::open("/dev/null", O_WRONLY);
    FUZZ_CHECK(in >= 0 && null >= 0);
    const int savedIn = ::dup(STDIN_FILENO);
    const int savedOut = ::dup(STDOUT_FILENO);
    ::dup2(in, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    // The tool's word on each bad line is not worth reading here; standard error stays, for
    // the sanitizers' reports.
    runBatch(nullptr);
    fflush(stdout);
    ::dup2(savedIn, STDIN_FILENO);
    ::dup2(savedOut, STDOUT_FILENO);
    for (int fd : { in, null, savedIn, savedOut })
        ::close(fd);
    return 0;
}
