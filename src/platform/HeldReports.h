// The record set's failure reports of one operation, held back so that the caller can tell the
// failure in one message of its own; the report in force before is put back when this goes.
#pragma once

#include "platform/DataControl.h"

#include <string>

class HeldReports {
public:
    HeldReports();
    ~HeldReports();
    HeldReports(const HeldReports&) = delete;
    HeldReports& operator=(const HeldReports&) = delete;

    bool Any() const { return !first_.empty(); }
    // The first report without its summary line: the file and the reason.
    std::string Details() const;

private:
    DataControl::ErrorReport previous_;
    std::string first_;
};
