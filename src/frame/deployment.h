// The values that Vantrel shares with the components it is deployed beside. They are build settings, which
// cmake/deployment.cmake describes. Never write one into a log or a message.
#pragma once

#include <windows.h>

#include <array>
#include <span>
#include <string_view>

namespace vantrel::deployment {

// The classes that plug-ins of three kinds are treated as.
extern const CLSID kNotInstalledPlugInClass;
extern const CLSID kHtmlPlugInClass;
extern const CLSID kVersion1PlugInClass;

extern const CLSID kHostConnectorClass;

// The luminaire object model.
extern const CLSID kProductClass;
extern const CLSID kDataItemClass;
extern const CLSID kLightEmittingObjClass;
extern const CLSID kPhotometricObjClass;
extern const CLSID kLampDataClass;
extern const CLSID kFilterControllerClass;
extern const CLSID kFilterObjClass;
extern const CLSID kFilterRelationObjClass;

extern const std::wstring_view kCataloguePassword;
extern const std::wstring_view kPackagePassPhrase;

// The message framework.
extern const std::wstring_view kClientKey;
extern const std::wstring_view kPipeAccessKey;
extern const std::array<BYTE, 16> kInitialisationVector;
std::span<const BYTE> GetPublicKeyDer() noexcept;   // X.509 SubjectPublicKeyInfo
std::span<const BYTE> GetPrivateKeyDer() noexcept;  // PKCS #8 PrivateKeyInfo

}  // namespace vantrel::deployment
