// What the storages of an update file's products are called, now and in older files.
#pragma once

#include <string>
#include <vector>

#include "com/ptr.h"

namespace vantrel {

// "0001e240" for the article 123456.
std::wstring ProductStorageName(long articleId);

// In the order in which the file enumerates them; none for a null file.
std::vector<std::wstring> ListStorages(IStorage* file);

// Gives storages such as "Product 123456" the name of their article.
HRESULT RenameOlderStorages(IStorage& file);

// For a file without a description, after RenameOlderStorages: the articles that its storages are named
// after. A name that is a bare decimal number is changed too, so that each product can be opened.
HRESULT AdoptArticles(IStorage& file, std::vector<long>& articleIds);

}  // namespace vantrel
