#pragma once

#include <memory>
#include <vector>

#include "standins/ado/jet/cursor.h"
#include "standins/ado/unused_members.h"

namespace ado_standin {

// The cursor of a recordset. Throws if it was never opened, or if it or its connection has been closed.
jet::Cursor& Opened(const std::shared_ptr<jet::Cursor>& cursor);

// The columns of a recordset. A field shows whichever row is the current one.
class Fields final : public com::Object<Fields, unused::Fields> {
public:
    explicit Fields(std::shared_ptr<jet::Cursor> cursor);

    STDMETHODIMP get_Count(long* count) override;
    STDMETHODIMP get_Item(VARIANT index, ado::Field** field) override;

private:
    std::shared_ptr<jet::Cursor> cursor_;
    std::vector<ComPtr<ado::Field>> fields_;
};

}  // namespace ado_standin
