// Developer traces switched on through the process environment. `CNox_OutPutTestLog` appends one text record to
// a file in the folder named by the environment variable "DB_DATA" when its switch variable is 1;
// `CNox_TestTimer` measures the wall-clock time of one named step and appends a record with start, end and span
// to "Timer.txt" when "NOXTIMER" is 1. A record is written in the ANSI code page and ends with one zero byte.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <cstdint>
#include <string>

class ZRL_EXPORT CNox_OutPutTestLog {
public:
    // The record buffer, in UTF-16 units, terminator included.
    static constexpr std::size_t kRecordBufferSize = 256;

    // Switched by "ZJX_DEBUG_WRITEMODEL", or by the named variable (up to 255 characters).
    CNox_OutPutTestLog();
    explicit CNox_OutPutTestLog(const std::string& switchName);
    virtual ~CNox_OutPutTestLog();

    // The record's text. The base makes none.
    virtual bool CreateTestLogString(zrl::WStr& text);
    // Fills a zeroed buffer of 256 units with the record's text. The base leaves it empty.
    virtual bool CreateTestLogString(char16_t* buffer);
    // Appends the record to the file (created when missing). A file that cannot be opened or written shows a
    // message box and answers false.
    virtual bool WriteTestLog(const zrl::WStr& path);

    // When the switch variable is 1 and "DB_DATA" is set: `WriteTestLog` with "<DB_DATA>/<fileName>" ("DB_DATA"
    // without its trailing white space). Otherwise nothing.
    void OutPutTestLog(const zrl::WStr& fileName);

private:
    std::string m_switch;
};

class ZRL_EXPORT CNox_TestTimer : public CNox_OutPutTestLog {
public:
    CNox_TestTimer();
    explicit CNox_TestTimer(const zrl::WStr& fileName);
    explicit CNox_TestTimer(const char16_t* fileName);

    using CNox_OutPutTestLog::CreateTestLogString;
    // "\r\n---<label>---\r\n", the start and end time as local time, the span as hours within the day,
    // minutes and seconds ("Time Span / 01:00:00" for 25 hours), and a closing "\r\n". A text longer than the
    // buffer is cut.
    bool CreateTestLogString(char16_t* buffer) override;

    // Stores the label and the start time.
    void Start(const zrl::WStr& label);
    // Stores the end time and writes the record.
    void End();

protected:
    std::int64_t m_start = 0; // seconds since 1970
    std::int64_t m_end = 0;

private:
    zrl::WStr m_fileName = u"Timer.txt";
    zrl::WStr m_label;
};
