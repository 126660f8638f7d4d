/*
 * Defines three kinds of tree node: filters and filter relations, which carry just a name, and the
 * controller that holds a list of each.
 */
#pragma once

#include "standins/model/properties.h"

namespace model_standin {

class FilterObj final : public com::Object<FilterObj, com::Dual<IFilterObj>, Node> {
public:
    PROPERTY(BSTR, Name)
};

class FilterRelationObj final : public com::Object<FilterRelationObj, com::Dual<IFilterRelationObj>, Node> {
public:
    PROPERTY(BSTR, Name)
};

class FilterController final : public com::Object<FilterController, com::Dual<IFilterController>, Node> {
public:
    // MakeChild builds the same classes for these two lists.
    CHILD_LIST(IFilterObj, FilterObj, kFilters)
    CHILD_LIST(IFilterRelationObj, FilterRelationObj, kRelations)
};

}  // namespace model_standin
