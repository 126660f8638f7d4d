#pragma once

#include <string>

#include "standins/ado/connection.h"

namespace ado_standin {

class Parameters final : public com::Object<Parameters, unused::Parameters> {
public:
    const jet::Row& Values() const { return values_; }

    STDMETHODIMP Append(IDispatch* object) override;

private:
    jet::Row values_;
};

class Command final : public com::Object<Command, unused::Command> {
public:
    Command() = default;
    // The command of a stored query, as the catalogue hands it out.
    Command(ComPtr<Connection> connection, std::wstring name)
        : connection_(connection), text_(std::move(name)), type_(adCmdStoredProc) {}

    STDMETHODIMP putref_ActiveConnection(ado::Connection* connection) override;
    STDMETHODIMP put_CommandText(BSTR text) override;
    STDMETHODIMP CreateParameter(BSTR name, DataTypeEnum type, ParameterDirectionEnum direction,
                                 ADO_LONGPTR size, VARIANT value, ado::Parameter** parameter) override;
    STDMETHODIMP get_Parameters(ado::Parameters** parameters) override;
    STDMETHODIMP Execute(VARIANT* recordsAffected, VARIANT* parameters, long options,
                         ado::Recordset** recordset) override;

private:
    ComPtr<Connection> connection_;
    std::wstring text_;  // SQL, or the name of a stored query
    long type_ = adCmdText;
    ComPtr<Parameters> parameters_ = com::Make<Parameters>();
};

}  // namespace ado_standin
