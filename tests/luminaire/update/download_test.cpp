// Downloads, which SLDHelper and ULDCreator share, through the first of the two.

#include <future>

#include "luminaire/update/update_test.h"
#include "support/http_server.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

// How much of a file the server sends before it holds back the rest or breaks off.
constexpr size_t kStart = 16 * 1024;

// Must match the title of the real dialog to the letter, since the tests find the window by
// nothing else.
constexpr wchar_t kProgressTitle[] = L"Downloading luminaire data";

// Searches the top-level windows of the whole desktop, so a dialog of the same title from another
// process would be found too.
HWND ProgressWindow() {
    return FindWindowW(nullptr, kProgressTitle);
}

int ProgressWindows() {
    int count = 0;
    // Each search goes on behind the window found last and ends with null when there are no more.
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, kProgressTitle));) ++count;
    return count;
}

// A download that is under way holds references to its helper.
bool IsIdle(const Helper& helper) {
    // Release returns the count that is left, so the pair changes nothing and reads it. One means
    // that only the caller's reference remains, which holds only while the test keeps no second
    // reference to the helper.
    helper->AddRef();
    return helper.Get()->Release() == 1;
}

class Download : public UpdateTest {
protected:
    // The summary of the file that the constructor saves: two products, but an operation for
    // article 2 alone.
    static constexpr wchar_t kDownloaded[] = L"BRELLMARK||1@100 2@100 |2:1 ";

    Download() {
        const Helper helper = NewHelper();
        for (const long id : {1, 2}) Require(helper->AddProduct(MakeFullProduct({.articleId = id}).Get()));
        Require(helper->AddSLDOperation(2, SLDOP_ADD_IF_NEWER));
        Require(helper->SaveFile(B(path_)));
        bytes_ = ReadWholeFile(path_);
        // The file must be much longer than the start, so that a download held back there still
        // lacks most of its data.
        EXPECT_GT(bytes_.size(), 2 * kStart);
    }

    // As the user would, while the server holds the rest back.
    void CancelAndRelease() {
        // Both are awaited, as there is nothing to cancel before the dialog is up, and the
        // download must be stuck midway by then.
        EXPECT_TRUE(WaitUntil([&] { return server_.IsHoldingBack() && ProgressWindow(); }));
        // SendMessage returns only when the window has dealt with the message, so the cancellation
        // is in before the server sends the rest.
        SendMessageW(ProgressWindow(), WM_COMMAND, IDCANCEL, 0);
        server_.Release();
    }

    // Of a download that is held back: it does so in the time that another download takes.
    void LetTheStartArrive() {
        // A helper of its own takes the other download, which leaves the one under test untouched.
        const Helper other = NewHelper();
        Require(other->LoadURL(B(server_.Serve(bytes_)), TRUE, FALSE));
        EXPECT_TRUE(WaitUntil([&] { return IsIdle(other); }));
    }

    // The download must have let go of the helper and no progress window may be left, not even
    // that of another download.
    static bool HasEnded(const Helper& helper) {
        return WaitUntil([&] { return IsIdle(helper) && !ProgressWindow(); });
    }

    const std::wstring path_ = folder_ / L"served.sld";
    std::string bytes_;
    HttpServer server_;
};

TEST_F(Download, LoadsAUrlOrALocalFile) {
    // A file URL takes forward slashes, whereas the plain path is also tried as it is.
    std::wstring fileUrl = L"file:///" + path_;
    std::ranges::replace(fileUrl, L'\\', L'/');
    for (const std::wstring& source : {server_.Serve(bytes_), fileUrl, path_}) {
        for (const bool asynchronous : {false, true}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(source, asynchronous)));
            const Helper helper = FilledHelper();
            EXPECT_OK(helper->LoadURL(B(source), asynchronous, FALSE));
            // A blocking load must be complete on return. An asynchronous one can be judged only
            // after it has ended.
            if (!asynchronous) {
                EXPECT_EQ(Summary(helper), kDownloaded);
            }
            EXPECT_TRUE(HasEnded(helper));
            EXPECT_EQ(Summary(helper), kDownloaded);
        }
    }
    EXPECT_HR(NewHelper()->LoadURL(nullptr, FALSE, FALSE), E_INVALIDARG);
    // A local path without a file behind it is reported as an invalid URL, not as a missing file.
    EXPECT_HR(NewHelper()->LoadURL(B(folder_ / L"missing.sld"), FALSE, FALSE), INET_E_INVALID_URL);
}

// A file without a description adds to the operations held, so a second load would show.
// The server lets caches keep the page for an hour, yet each download fetches it anew, and an asynchronous
// one asks every cache on the way to do the same. So would a blocking one on Windows, whose binding sends the
// flag as its header; Wine's sends nothing of it and asks the callback for no headers.
TEST_F(Download, FetchesTheNewestVersionPastAnyCache) {
    const std::wstring url = server_.Serve(bytes_);
    // The first download could leave a copy in the cache, from which the later ones, of either
    // kind, might be served.
    const bool asynchronous[] = {false, true, false};
    for (const bool each : asynchronous) {
        const Helper helper = FilledHelper();
        ASSERT_OK(helper->LoadURL(B(url), each, FALSE));
        ASSERT_TRUE(HasEnded(helper));
        ASSERT_EQ(Summary(helper), kDownloaded);
    }
    const std::vector<std::string> requests = server_.Requests();
    // One request for each download shows that none was answered from a cache.
    ASSERT_EQ(requests.size(), std::size(asynchronous));
    for (size_t at = 0; at < requests.size(); ++at) {
        SCOPED_TRACE(requests[at]);
        std::string head;
        // Header names may come in any case, so the request is lowered before it is searched.
        std::ranges::transform(requests[at], std::back_inserter(head),
                               [](char c) { return std::tolower(c); });
        EXPECT_THAT(head, testing::Not(testing::HasSubstr("\r\nif-")));  // no revalidation of a kept copy
        if (asynchronous[at]) {
            EXPECT_THAT(head, testing::HasSubstr("\r\npragma: no-cache\r\n"));
        }
    }
}

TEST_F(Download, AnOlderFileIsLoadedOnce) {
    {
        // The block ends before the file is read again, which releases the storage and its
        // exclusive hold on the file.
        ComPtr<IStorage> file;
        Require(
            StgOpenStorage(path_.c_str(), nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, &file));
        Require(file->DestroyElement(L"CONTENTS_46"));
    }
    const std::string older = ReadWholeFile(path_);
    for (const bool asynchronous : {false, true}) {
        SCOPED_TRACE(asynchronous);
        const Helper helper = FilledHelper();
        EXPECT_OK(helper->LoadURL(B(server_.Serve(older)), asynchronous, FALSE));
        EXPECT_TRUE(HasEnded(helper));
        // The operations on 7 and 8 and the description were there before and stay. Those on 1 and
        // 2 are added once; a second load would list them twice.
        EXPECT_EQ(Summary(helper), L"BRELLMARK|Spring|1@100 2@100 |7:2 8:3 1:1 2:1 ");
    }
}

TEST_F(Download, AnAsynchronousOneIsLoadedWhenAllHasCome) {
    const Helper helper = FilledHelper();
    ASSERT_OK(helper->LoadURL(B(server_.ServeHeldBack(bytes_, kStart)), TRUE, TRUE));
    ASSERT_TRUE(WaitUntil([&] { return server_.IsHoldingBack() && ProgressWindow(); }));

    LetTheStartArrive();
    // The start has come but must not be loaded yet, so the helper still has its old content.
    EXPECT_EQ(Summary(helper), kFilled);
    EXPECT_TRUE(ProgressWindow());

    server_.Release();
    EXPECT_TRUE(HasEnded(helper));
    EXPECT_EQ(Summary(helper), kDownloaded);
}

TEST_F(Download, AnAsynchronousOneMayComeInOnePiece) {
    // Overwrites the served file with that of an empty helper. Loading it clears what the filled
    // helper held, hence the bare separators expected below.
    ASSERT_OK(NewHelper()->SaveFile(B(path_)));
    const Helper helper = FilledHelper();
    ASSERT_OK(helper->LoadURL(B(server_.Serve(ReadWholeFile(path_))), TRUE, FALSE));
    EXPECT_TRUE(HasEnded(helper));
    EXPECT_EQ(Summary(helper), L"|||");
}

TEST_F(Download, OverlappingOnesOutliveTheirCaller) {
    Helper helper = NewHelper();
    // The list of operations is kept so that the result can be seen once the helper itself is out
    // of reach.
    ComPtr<IDispatch> operations = Get(helper, &ISLDHelper::get_SLDOperations);
    ASSERT_OK(helper->LoadURL(B(server_.ServeHeldBack(bytes_, kStart)), TRUE, FALSE));
    // A second download fails while the first is under way, and must not take it down.
    EXPECT_TRUE(FAILED(helper->LoadURL(B(server_.MissingUrl()), FALSE, FALSE)));
    // From here on only the download's own references keep the helper alive.
    helper = nullptr;

    server_.Release();
    EXPECT_TRUE(WaitUntil([&] { return Items<ISLDOperation>(operations).size() == 1; }));
    operations = nullptr;
    // With the last reference gone the module must be free to unload, which it would not be if the
    // download had left an object behind.
    EXPECT_TRUE(WaitUntil([] { return CanVantrelUnload() == S_OK; }));
}

TEST_F(Download, TheEndOfOneDoesNotLoadTheStartOfAnother) {
    const Helper helper = NewHelper();
    // Replaces the file on disk only. The earlier content is still in bytes_ and is what the
    // held-back download brings.
    ASSERT_OK(FilledHelper()->SaveFile(B(path_)));
    ASSERT_OK(helper->LoadURL(B(server_.ServeHeldBack(bytes_, kStart)), TRUE, FALSE));
    ASSERT_TRUE(WaitUntil([&] { return server_.IsHoldingBack(); }));
    LetTheStartArrive();

    // The blocking download runs from start to end while the other has only its first part. If
    // they shared a buffer, the two would mix.
    ASSERT_OK(helper->LoadURL(B(server_.Serve(ReadWholeFile(path_))), FALSE, FALSE));
    EXPECT_EQ(Summary(helper), kFilled);

    server_.Release();
    EXPECT_TRUE(HasEnded(helper));
    // The download that ends last decides what the helper holds, although it was started first.
    EXPECT_EQ(Summary(helper), kDownloaded);
}

TEST_F(Download, OverlappingOnesKeepADialogEach) {
    const Helper helper = FilledHelper();
    ASSERT_OK(helper->LoadURL(B(server_.ServeHeldBack(bytes_, kStart)), TRUE, TRUE));
    ASSERT_TRUE(WaitUntil([&] { return server_.IsHoldingBack() && ProgressWindows() == 1; }));

    ASSERT_OK(NewHelper()->SaveFile(B(path_)));
    ASSERT_OK(helper->LoadURL(B(server_.Serve(ReadWholeFile(path_))), TRUE, TRUE));
    // The empty file has replaced the content, so the second download is through while the first
    // is still held back.
    ASSERT_TRUE(WaitUntil([&] { return Summary(helper) == L"|||"; }));
    EXPECT_TRUE(WaitUntil([] { return ProgressWindows() == 1; }));  // the first one's, which goes on

    server_.Release();
    EXPECT_TRUE(HasEnded(helper));
    EXPECT_EQ(Summary(helper), kDownloaded);
}

TEST_F(Download, CancellingOneOfTwoLeavesTheOther) {
    const Helper helper = FilledHelper();
    for (int started = 1; started <= 2; ++started) {
        ASSERT_OK(helper->LoadURL(B(server_.ServeHeldBack(bytes_, kStart)), TRUE, TRUE));
        ASSERT_TRUE(
            WaitUntil([&] { return server_.HoldingBack() == started && ProgressWindows() == started; }));
    }
    // Either of the two dialogs may be the one found. Both downloads bring the same file, so the
    // result is the same whichever goes on.
    SendMessageW(ProgressWindow(), WM_COMMAND, IDCANCEL, 0);
    server_.Release();
    EXPECT_TRUE(HasEnded(helper));
    EXPECT_EQ(Summary(helper), kDownloaded);
}

TEST_F(Download, ABindingThatAnotherStartsWithItLoadsIntoIt) {
    const Helper helper = FilledHelper();
    ComPtr<IMoniker> moniker;
    ASSERT_OK(CreateURLMoniker(nullptr, server_.Serve(bytes_).c_str(), &moniker));
    ComPtr<IBindCtx> context;
    // The helper itself serves as the callback, so a binding that LoadURL didn't start delivers
    // its data to it.
    ASSERT_OK(CreateAsyncBindCtx(0, As<IBindStatusCallback>(helper).Get(), nullptr, &context));
    ComPtr<IStream> unused;
    // An asynchronous binding may return a success code other than S_OK and no stream yet, so only
    // success is asked for.
    EXPECT_TRUE(SUCCEEDED(moniker->BindToStorage(context.Get(), nullptr, IID_PPV_ARGS(&unused))));
    EXPECT_TRUE(WaitUntil([&] { return Summary(helper) == kDownloaded; }));
}

TEST_F(Download, AFailedOneChangesNothing) {
    const std::wstring urls[] = {
        server_.MissingUrl(),
        server_.Serve(""),
        server_.Serve("<html>No compound file</html>"),
        server_.ServeBrokenOff(bytes_, kStart),
        server_.ServeBrokenOff(bytes_, bytes_.size() - 600),
        HttpServer().MissingUrl(),  // nobody listens there any more
        L"unknown://scheme",
    };
    // One helper goes through all the failures, so whatever one of them changed would show.
    const Helper helper = FilledHelper();
    for (const std::wstring& url : urls) {
        SCOPED_TRACE(testing::PrintToString(url));
        EXPECT_TRUE(FAILED(helper->LoadURL(B(url), FALSE, FALSE)));
        helper->LoadURL(B(url), TRUE, FALSE);  // tells only whether it has started
        EXPECT_TRUE(HasEnded(helper));
        ASSERT_EQ(Summary(helper), kFilled);
    }
}

TEST_F(Download, TheDialogEndsWithOneThatBringsNoData) {
    const Helper helper = NewHelper();
    // The first URL has a scheme that nothing handles, and the second, below, leads to a server
    // that is gone. In both cases the dialog must close although no data ever comes.
    EXPECT_TRUE(FAILED(helper->LoadURL(B(L"unknown://scheme"), FALSE, TRUE)));
    EXPECT_TRUE(HasEnded(helper));
    helper->LoadURL(B(HttpServer().MissingUrl()), TRUE, TRUE);
    EXPECT_TRUE(HasEnded(helper));
}

TEST_F(Download, TheUserCancelsABlockingOne) {
    const Helper helper = FilledHelper();
    // The blocking call occupies this thread, so the user has to act from another. It is started
    // first and waits until the dialog is there.
    const auto user = std::async(std::launch::async, [&] { CancelAndRelease(); });
    EXPECT_HR(helper->LoadURL(B(server_.ServeHeldBack(bytes_, kStart)), FALSE, TRUE), E_ABORT);
    EXPECT_TRUE(HasEnded(helper));
    EXPECT_EQ(Summary(helper), kFilled);

    // The cancellation must not stick to the helper: its next download goes through.
    EXPECT_OK(helper->LoadURL(B(server_.Serve(bytes_)), FALSE, FALSE));
    EXPECT_EQ(Summary(helper), kDownloaded);
}

TEST_F(Download, TheUserCancelsAnAsynchronousOne) {
    const Helper helper = FilledHelper();
    ASSERT_OK(helper->LoadURL(B(server_.ServeHeldBack(bytes_, kStart)), TRUE, TRUE));
    // LoadURL has already returned, so the cancelling can be done from this thread.
    CancelAndRelease();
    EXPECT_TRUE(HasEnded(helper));
    EXPECT_EQ(Summary(helper), kFilled);
}

}  // namespace
}  // namespace vantrel::test
