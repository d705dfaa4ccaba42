#include "platform/HeldReports.h"

HeldReports::HeldReports()
{
    previous_ = DataControl::ExchangeErrorReport([this](const std::string&, const std::string& text) {
        if (first_.empty()) first_ = text;
    });
}

HeldReports::~HeldReports() { DataControl::ExchangeErrorReport(std::move(previous_)); }

std::string HeldReports::Details() const
{
    // A report starts with its own summary line, then a blank line, then the file and the reason.
    const size_t details = first_.find("\n\n");
    return details == std::string::npos ? first_ : first_.substr(details + 2);
}
