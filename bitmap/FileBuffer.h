#pragma once

#include <QByteArray>

#include <cstddef>

// Memory for a file read whole. On Linux a large file gets memory the kernel can back with huge
// pages: reading a picture of some megabytes then costs a few page faults instead of hundreds,
// which at start-up is most of what reading it costs. Elsewhere it is an ordinary array.
class FileBuffer
{
public:
    explicit FileBuffer(qsizetype size);
    ~FileBuffer();
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    char* Data() { return data; }
    qsizetype Size() const { return size; }
    void Truncate(qsizetype length) { size = qMin(size, length); }
    // The bytes without a copy, for as long as the buffer lives.
    QByteArray Bytes() const { return QByteArray::fromRawData(data, size); }

private:
    QByteArray small;
    void* mapping = nullptr;
    std::size_t mappingSize = 0;
    char* data = nullptr;
    qsizetype size = 0;
};
