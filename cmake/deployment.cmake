# The values that Vantrel must share with the components it is deployed beside. These are development
# defaults, which only the project's own stand-ins know. To replace any of them, set it in a file of this
# form and build with `make DEPLOYMENT=file` (the CMake option VANTREL_DEPLOYMENT_FILE).

# The classes that stand for a plug-in that is not installed, an HTML luminaire plug-in, a version-1 plug-in.
set(NOT_INSTALLED_PLUGIN_CLASS   D0FD1586-9222-4840-B2A5-5005F8F8C418)
set(HTML_PLUGIN_CLASS            B7C2A39B-5BB9-4144-A9D3-A66B568DB44F)
set(VERSION1_PLUGIN_CLASS        D406371F-1F74-4D76-A6DE-A2E6C5D6850E)

# The host's connector, where it is not found by its ProgID.
set(HOST_CONNECTOR_CLASS         60ABAD44-C751-4451-B703-4CB24ADA0053)

# The luminaire object model.
set(PRODUCT_CLASS                151D01DB-DB61-4778-B869-B658B5BAF478)
set(DATA_ITEM_CLASS              AA00E612-5535-4CBF-8258-0FF3C837E9EB)
set(LIGHT_EMITTING_OBJ_CLASS     F3B9FF5B-4892-468C-9206-04A94AD4F014)
set(PHOTOMETRIC_OBJ_CLASS        ECE062D6-0F0A-4E0D-A1EA-119639D9D014)
set(LAMP_DATA_CLASS              F1097646-1142-47B8-A1D4-9FC482F79CDB)
set(FILTER_CONTROLLER_CLASS      1570FCA7-B2BF-40D9-A3F9-C7C503279FE6)
set(FILTER_OBJ_CLASS             53704FA3-CAE4-4F30-B372-BC43784D75BF)
set(FILTER_RELATION_OBJ_CLASS    851C2C73-5526-40E6-820C-719C78A0CD2B)

# The password of the manufacturers' catalogues, and the pass phrase of "Manufs.opk" (8 characters).
set(CATALOGUE_PASSWORD           "development")
set(PACKAGE_PASS_PHRASE          "dev-only")

# The message framework. The client key is a GUID in upper case, the pipe access key one in braces, the
# initialisation vector 16 bytes in hexadecimal.
set(CLIENT_KEY                   "F4637591-D9F2-428E-95A5-B76AE36E4338")
set(PIPE_ACCESS_KEY              "{7BFAA3C5-E1C1-44FE-BB1B-FC039834BA14}")
set(INITIALISATION_VECTOR        82cd28ee8db6c07c89082c514df6fdcc)

# The framework's RSA key pair: the full path of a private key in PEM form, with a 1024-bit modulus.
# Left empty, a pair is made in the build folder.
set(FRAMEWORK_KEY_FILE           "")
