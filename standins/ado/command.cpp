#include "standins/ado/command.h"

#include "com/out.h"
#include "standins/ado/jet/failure.h"
#include "standins/ado/recordset.h"

namespace ado_standin {
namespace {

class Parameter final : public com::Object<Parameter, unused::Parameter, IOwn> {
public:
    explicit Parameter(jet::Value value) : value_(std::move(value)) {}

    const jet::Value& Value() const { return value_; }

private:
    jet::Value value_;
};

jet::Value ParameterValue(DataTypeEnum type, long size, const VARIANT& given) {
    com::Variant value = com::Variant::ValueOf(given);
    switch (type) {
        case adSmallInt:
        case adInteger:
        case adSingle:
        case adDouble:
        case adBoolean:
        case adBSTR:
            // These types have the numbers of their VARTYPEs.
            if (FAILED(VariantChangeType(&value, &value, 0, type))) throw com::Error(adErrDataConversion);
            break;
        case adVariant: break;
        default: throw com::Error(E_NOTIMPL);
    }
    if (type == adBSTR && std::cmp_greater(SysStringLen(value.bstrVal), size))
        throw com::Error(adErrDataConversion);
    return jet::FromVariant(value);
}

}  // namespace

STDMETHODIMP Parameters::Append(IDispatch* object) {
    return Call(L"Parameters.Append", [&]() -> HRESULT {
        const auto parameter = Own<Parameter>(object);
        if (!parameter) return adErrInvalidArgument;
        values_.push_back(parameter->Value());
        return S_OK;
    });
}

STDMETHODIMP Command::putref_ActiveConnection(ado::Connection* connection) {
    return Call(L"Command.ActiveConnection", [&] {
        connection_ = connection ? Connection::From(connection) : nullptr;
        return S_OK;
    });
}

STDMETHODIMP Command::put_CommandText(BSTR text) {
    return Call(L"Command.CommandText", com::View(text), [&] {
        text_ = com::View(text);
        return S_OK;
    });
}

STDMETHODIMP Command::CreateParameter(BSTR, DataTypeEnum type, ParameterDirectionEnum direction,
                                      ADO_LONGPTR size, VARIANT value, ado::Parameter** parameter) {
    return Call(L"Command.CreateParameter", [&] {
        if (direction != adParamInput) return E_NOTIMPL;
        return com::Return(com::Make<Parameter>(ParameterValue(type, size, value)), parameter);
    });
}

STDMETHODIMP Command::get_Parameters(ado::Parameters** parameters) {
    return Call(L"Command.Parameters", [&] { return com::Return(parameters_, parameters); });
}

STDMETHODIMP Command::Execute(VARIANT* recordsAffected, VARIANT* parameters, long options,
                              ado::Recordset** recordset) {
    if (recordset) *recordset = nullptr;
    return Call(L"Command.Execute", text_, [&]() -> HRESULT {
        const long type = options == adCmdUnspecified ? type_ : options;
        if (type != adCmdText && type != adCmdStoredProc) return E_NOTIMPL;
        if (parameters && parameters->vt != VT_ERROR) return E_NOTIMPL;
        if (!connection_) return adErrInvalidConnection;

        const auto& database = connection_->Database();
        const auto sql = type == adCmdText ? text_ : database->StoredQuery(text_);
        if (!sql) return ado::kNoSuchTable;
        jet::Result result = database->Execute(*sql, parameters_->Values());
        if (recordsAffected && recordsAffected->vt != VT_ERROR) {
            *recordsAffected = com::Variant(result.changes).Detach();
        }
        if (!recordset) return S_OK;
        return com::Return(com::Make<Recordset>(std::make_shared<jet::Cursor>(database, std::move(result))),
                           recordset);
    });
}

}  // namespace ado_standin
