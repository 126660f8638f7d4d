#pragma once

#include <optional>
#include <string>

#include "com/ptr.h"

namespace vantrel::host {

// A plug-in connector, which is in the running object table for as long as this object lives.
class RunningConnector {
public:
    // It answers each luminaire with `status`; without one, its calls fail. Throws com::Error.
    RunningConnector(REFCLSID classId, std::wstring name, std::optional<long> status);
    RunningConnector(const RunningConnector&) = delete;
    RunningConnector& operator=(const RunningConnector&) = delete;
    ~RunningConnector() { table_->Revoke(cookie_); }

private:
    ComPtr<IRunningObjectTable> table_;
    DWORD cookie_ = 0;
};

// Lets the connector's ProgID name a class of ours for as long as this object lives.
class ConnectorProgId {
public:
    static const CLSID kClass;

    // Throws com::Error.
    ConnectorProgId();
    ConnectorProgId(const ConnectorProgId&) = delete;
    ConnectorProgId& operator=(const ConnectorProgId&) = delete;
    ~ConnectorProgId();
};

}  // namespace vantrel::host
