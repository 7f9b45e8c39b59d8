#include "FileBuffer.h"

#if defined(Q_OS_LINUX) && !defined(BLATTKUNDE_PORTABLE_READING)
#define BLATTKUNDE_HUGE_PAGES
#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = 2 * 1024 * 1024;

} // namespace
#endif

FileBuffer::FileBuffer(qsizetype length) : size(length)
{
#ifdef BLATTKUNDE_HUGE_PAGES
    if (std::size_t(length) >= HugePage / 2) {
        // Whole huge pages on a huge page's boundary, or the kernel backs them with small ones.
        const std::size_t pages = (std::size_t(length) + HugePage - 1) / HugePage * HugePage;
        mappingSize = pages + HugePage;
        mapping = ::mmap(nullptr, mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                         -1, 0);
        if (mapping != MAP_FAILED) {
            const auto start = (reinterpret_cast<std::uintptr_t>(mapping) + HugePage - 1) &
                               ~std::uintptr_t(HugePage - 1);
            data = reinterpret_cast<char*>(start);
            ::madvise(data, pages, MADV_HUGEPAGE); // a hint: small pages serve as well
            return;
        }
        mapping = nullptr;
    }
#endif
    small = QByteArray(length, Qt::Uninitialized);
    data = small.data();
}

FileBuffer::~FileBuffer()
{
#ifdef BLATTKUNDE_HUGE_PAGES
    if (mapping)
        ::munmap(mapping, mappingSize);
#endif
}
