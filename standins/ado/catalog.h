#pragma once

#include "standins/ado/connection.h"

namespace ado_standin {

// ADOX's catalogue, as far as it finds stored queries by name.
class Catalog final : public com::Object<Catalog, unused::Catalog> {
public:
    STDMETHODIMP putref_ActiveConnection(IDispatch* connection) override;
    STDMETHODIMP get_Procedures(ado::Procedures** procedures) override;
    STDMETHODIMP get_Views(ado::Views** views) override;

private:
    ComPtr<Connection> connection_;
};

}  // namespace ado_standin
