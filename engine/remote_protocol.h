#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/remote_entry.h"
#include "engine/session_request.h"

namespace nubo {

// What an outcome code says to a caller, whatever the protocol.
enum class RemoteOutcome {
    Done,            // 1xx-3xx
    Refused,         // 4xx or 5xx: the server's words are in lastReplyLine()
    ConnectionLost,  // 421
    LocalFailure,    // 599: refused here, never sent
};
RemoteOutcome outcomeOf(int code);

// One connection to a server in the protocol of its URL, as the session's requests and
// transfer jobs use it. Names are of the current directory, the one enterDirectory last
// entered, as an FTP server keeps it. Outcomes are reply codes in FTP's terms whatever
// the protocol (outcomeOf), so exit bits, log lines and the restart record read the
// same for every protocol; the server's words of the last reply are in lastReplyLine().
class RemoteProtocol {
  public:
    virtual ~RemoteProtocol() = default;

    // ---- the current directory ----
    // Enters a directory (absolute, or a name of the current one); *code: the reply's
    // code as text. `current` is where the server is now: a path entered only part way
    // (a protocol that enters long paths a piece at a time) goes back there.
    virtual int enterDirectory(const std::string& path, const std::string& current,
                               std::string* code) = 0;
    virtual int enterParent(std::string* code) = 0;
    // 257 with the directory the server is in (empty when its reply does not say one),
    // else the refusal.
    virtual int askCurrentDirectory(std::string* directory) = 0;

    // ---- entries of the current directory ----
    // Removes a file, or an empty folder; *reply: the reply's last line, *code its code.
    virtual int removeEntry(const std::string& name, bool folder, std::string* reply,
                            std::string* code) = 0;
    // 257 when the folder was made.
    virtual int makeDirectory(const std::string& name) = 0;
    // *fromRefused: the server refused the old name (nothing was asked of the new one).
    virtual int rename(const std::string& from, const std::string& to, bool* fromRefused,
                       std::string* code) = 0;
    // The mode as octal ("644", "4755").
    virtual int changeMode(const std::string& name, const std::string& octal,
                           std::string* code) = 0;
    // Whether the server can take a file's time; setModificationTime gives it (UTC
    // seconds), its reply's line in *line.
    virtual bool canSetModificationTime() const = 0;
    virtual int setModificationTime(const std::string& name, int64_t time, std::string* line) = 0;
    // The size of a file in the current representation type; -1 when the server does
    // not say.
    virtual int64_t fileSize(const std::string& name) = 0;
    // Whether the server can tell a file's exact time at all; exactTime asks it of one
    // entry (false when it did not say).
    virtual bool tellsExactTimes() const = 0;
    virtual bool exactTime(const RemoteEntry& entry, int64_t* time) = 0;
    // The exact times of many files asked at once where the protocol can do that
    // faster than one question each; each answer is handed to `answered`. False when
    // the connection went meanwhile.
    virtual bool askTimesAhead(const std::vector<std::string>& names,
                               const std::function<void(const std::string&, int64_t)>& answered,
                               const std::function<bool()>& stop) = 0;

    // ---- listings of the current directory ----
    // What reading a listing gave: a record (an entry or not: takeEntry tells), its end,
    // or the connection broke off.
    enum class ListingStep { Record, End, Broken };
    // Before a listing: the representation it comes in (FTP: TYPE A). 2xx, or the refusal.
    virtual int prepareListing() = 0;
    // Opens the listing: 150 when its data comes, else the refusal, 599 (nothing came:
    // *missing when no data connection opened or the server's 1xx came before a refusal)
    // or 421.
    virtual int openListing(bool* missing) = 0;
    // Reads the next record; *bytes: what it took on the line.
    virtual ListingStep readListing(int64_t* bytes) = 0;
    // The record read last as an entry; false when it is none (a total, a blank line).
    virtual bool takeEntry(RemoteEntry* entry) = 0;

    // ---- transfers of files of the current directory ----
    // Results of openTransfer.
    static constexpr int kDataOpen = 0;
    static constexpr int kDataFailed = 1;
    static constexpr int kDataControlLost = 2;
    // What a transfer does with the server's file.
    enum class TransferWay { Retrieve, Store, Append };
    // The representation of the next transfers (Ascii or Image; Smart is decided before
    // it comes here): 2xx, or the refusal.
    virtual int setTransferType(TransferMode mode) = 0;
    // Opens a file's data: Retrieve from *offset (0 or null: the start; an offset the
    // server refuses is set to 0), Store replacing it, Append after its end. kDataOpen,
    // kDataFailed or kDataControlLost; *replyLine: the server's word of the start.
    virtual int openTransfer(TransferWay way, const std::string& name, int64_t* offset,
                             std::string* replyLine) = 0;
    // Why the last open failed: on the network (not the server's refusal); after the
    // server had taken the command (an upload's file may be made or emptied already).
    virtual bool openFailedOnNetwork() const = 0;
    virtual bool openFailedAfterAcceptance() const = 0;
    // A block that could not be moved: the data broke off.
    static constexpr int kBroken = -1;
    // A download's blocks: the next at most `most` bytes into receivedBlock(); kBroken,
    // or another value of 0 or below at the end. setReceiveBufferSize sizes the largest.
    virtual void setReceiveBufferSize(int size) = 0;
    virtual int receiveBlock(int most) = 0;
    virtual const uint8_t* receivedBlock() const = 0;
    // An upload's blocks: straight from the file where the protocol can (the kernel
    // copies it: sendFileBlock), else from memory (sendBlock). The bytes sent, or kBroken.
    virtual bool sendsFromFile() const = 0;
    virtual int sendFileBlock(int fd, int64_t offset, int size) = 0;
    virtual int sendBlock(const uint8_t* data, int size) = 0;
    // The bytes that crossed the line for data since last asked (the pool's statistics;
    // from any thread).
    virtual int64_t takeBytesReceived() = 0;
    virtual int64_t takeBytesSent() = 0;
    // The same for the commands and replies (from any thread).
    virtual void takeControlTraffic(int64_t* received, int64_t* sent) = 0;

    // ---- the data of a listing or a transfer ----
    // Ends the data phase: a failure is told in the log (a stall aborted on the server),
    // `logEnd` writes the transfer's own line before the connection closes, and the
    // server's final word is returned. aborted: the user stopped it; failed: the data
    // broke off; *broken: it did (a send that could not finish counts too).
    virtual int finishData(bool sending, bool aborted, bool failed, bool* broken,
                           const std::function<void()>& logEnd) = 0;
    // Leaves a data phase before its end (a limit reached): the data dropped, the
    // server told; its final word.
    virtual int abandonData() = 0;
    // The data connection closed, whatever became of it.
    virtual void closeData() = 0;
    // A transfer given up here before any of its data was used (no local file to write
    // to): the data dropped; whatever the server says of it.
    virtual int dropTransfer() = 0;

    // ---- the connection ----
    // What opening the connection came to.
    enum class Opening { LoggedIn, NotConnected, NotSecure, LoginRefused };
    // Connects and logs in, telling the log what the server says.
    virtual Opening open() = 0;
    // The server turned the connection away for its load (a pool's extra connection).
    virtual bool refusedForLoad() const = 0;
    // Tells the log why the connection could not be made.
    virtual void logConnectFailure() = 0;
    // After the login: asks what the server offers and, with askSystem, what it runs.
    virtual void afterLogin(bool askSystem) = 0;
    // The server's address as connected to ("[192.0.2.1:21]").
    virtual std::string peerText() const = 0;
    // Between requests, now and then: keeps the connection alive; false when it is gone.
    virtual bool keepAlive() = 0;
    // Before each request: drops what the server said unasked; false when the connection
    // failed.
    virtual bool readyForRequest() = 0;
    // From the interface thread, while a transfer runs: has the server stop sending or
    // taking its data (FTP: ABOR); true when this call asked it, false when it was asked
    // already. clearInterruption (worker thread) makes it ready for the next transfer.
    virtual bool interruptTransfer() = 0;
    virtual void clearInterruption() = 0;
    // The connection was lost (not closed by this side).
    virtual bool connectionLost() const = 0;
    // A Logoff: says goodbye without waiting for an answer.
    virtual void leave() = 0;
    // Closes the connection without a word.
    virtual void close() = 0;
    // A setting the session's protocol takes while it runs ("Passive"), from the
    // interface thread.
    virtual void settingChanged(const std::string& name, int value) = 0;
    // The last line the server answered with; forgetLastReply empties it (a new task's
    // reasons are its own).
    virtual const std::string& lastReplyLine() const = 0;
    virtual void forgetLastReply() = 0;
    // Ends the session politely and closes the connection.
    virtual void quit() = 0;
};

}  // namespace nubo
