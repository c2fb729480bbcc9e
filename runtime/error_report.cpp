#include "runtime/error_report.h"

#include "runtime/platform_services.h"
#include "runtime/runtime_error.h"

#include <new>

namespace runtime {
namespace {

ErrorSink &currentSink()
{
    static ErrorSink sink = showErrorReportAndEnd;
    return sink;
}

} // namespace

std::string errorReportText(const ErrorReport &report)
{
    return "Erreur d'exécution '" + std::to_string(report.number) + "' :\n\n" + report.message;
}

void setErrorSink(ErrorSink sink)
{
    currentSink() = sink ? std::move(sink) : ErrorSink(showErrorReportAndEnd);
}

void dispatch(const std::function<void()> &handler) noexcept
{
    ErrorReport report;
    try {
        handler();
        return;
    } catch (const RuntimeError &error) {
        report = {error.number(), error.what()};
    } catch (const std::bad_alloc &) {
        report = {errors::outOfMemory, errors::outOfMemoryText};
    } catch (const std::exception &error) {
        report = {errors::internalError, std::string(errors::internalErrorText) + " : " + error.what()};
    } catch (...) {
        report = {errors::internalError, errors::internalErrorText};
    }
    currentSink()(report);
}

} // namespace runtime
