// Connection.cpp - connecting to the host database and the live connections.
//
// The connect string is the path of the host database file. Connecting never
// creates a database: the file must exist and carry the host schema, the project
// must exist, and the user must be known with that password.
#include "Connection.h"

#include "ParamList.h"
#include "Password.h"
#include "Schema.h"
#include "tarnway/HostConnect.h"

#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>

namespace tarnway {
namespace {

// Opens connections to the host database and tracks which are live, in one registry behind one
// mutex for the whole process. TwConnect has Open check the request, the schema, the project and
// the user in turn, and a handle joins the live set only once all have passed. RunRequest looks a
// handle up in that set before using it, and stores a failed request's reason with the connection.
// A refused connect has no connection to hold its reason, so the registry keeps the last one for
// LastConnectError.
struct Registry {
    std::mutex lock;
    std::set<TwConnectionData*> live;
    std::string lastRefusal;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void SetLastRefusal(std::string reason) {
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    registry.lastRefusal = std::move(reason);
}

// A missing entry and one that holds a long are both refused. An empty string passes, so Open has
// to test the path for emptiness itself.
std::string Required(const TwParamListData& request, const char* name) {
    auto value = request.FindString(name);
    if (!value) {
        throw std::runtime_error(std::string("the connect request has no \"") + name + "\"");
    }
    return std::move(*value);
}

TwLong ProjectId(const Database& db, const std::string& project) {
    Statement query(db, "SELECT id FROM projects WHERE name = ?1");
    query.Bind(1, project);
    if (!query.Step()) {
        throw std::runtime_error("the host database has no project '" + project + "'");
    }
    return query.Long(0);
}

void CheckUser(const Database& db, const std::string& user, const std::string& password) {
    Statement query(db, "SELECT password_hash FROM users WHERE name = ?1");
    query.Bind(1, user);
    // One answer for an unknown user and a wrong password: a caller learns nothing
    // about which names exist.
    if (!query.Step() || !VerifyPassword(query.Text(0), password)) {
        throw std::runtime_error("user '" + user + "' is not known or the password is wrong");
    }
}

std::unique_ptr<TwConnectionData> Open(const TwParamListData& request) {
    const std::string path = Required(request, "CONNECTSTRING");
    const std::string project = Required(request, "PROJECTNAME");
    const std::string user = Required(request, "USERNAME");
    const std::string password = Required(request, "PASSWORD");
    const std::string abbrev = Required(request, "ASPSYSABBREV");
    const std::string name = Required(request, "ASPSYSNAME");
    if (path.empty()) {
        throw std::runtime_error("the connect string names no host database");
    }
    // The unique_ptr owns the connection while the checks run, so a throw from one of them frees
    // it. The project id stays 0 until ProjectId has found the real one.
    auto connection = std::make_unique<TwConnectionData>(
        TwConnectionData{Database::OpenExisting(path), 0, abbrev, name, {}});
    // This comes before the two look-ups because they rely on the tables projects and users.
    CheckSchema(connection->db);
    connection->projectId = ProjectId(connection->db, project);
    CheckUser(connection->db, user, password);
    return connection;
}

} // namespace

std::string LastConnectError() {
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.lastRefusal;
}

// The handle is only compared with the stored pointers, not followed, so a null or already
// disconnected value yields nullptr.
TwConnectionData* LiveConnection(TwHandle handle) {
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.live.count(handle) ? handle : nullptr;
}

TW_BOOL RunRequest(TwHandle handle, const std::function<void(TwConnectionData&)>& body) {
    auto* connection = LiveConnection(handle);
    if (!connection) {
        return 0;
    }
    try {
        body(*connection);
        return 1;
    } catch (const std::exception& e) {
        // Storing the reason allocates memory and can fail in its turn; without this inner try
        // that exception would leave the function.
        try {
            connection->pending.emplace_back(e.what());
        } catch (const std::bad_alloc&) {
            // No room for the reason; the FALSE still tells the caller.
        }
        return 0;
    }
}

} // namespace tarnway

TW_BOOL TwConnect(TwParamList request, TwHandle* handle) {
    using namespace tarnway;
    if (!handle) {
        SetLastRefusal("TwConnect was given no place for the handle");
        return 0;
    }
    *handle = nullptr;
    if (!request) {
        SetLastRefusal("TwConnect was given no request list");
        return 0;
    }
    try {
        auto connection = Open(*request);
        auto& registry = TheRegistry();
        std::lock_guard guard(registry.lock);
        // The insert may throw, so it runs while the unique_ptr still owns the connection;
        // ownership passes to the caller afterwards.
        registry.live.insert(connection.get());
        registry.lastRefusal.clear();
        *handle = connection.release();
        return 1;
    } catch (const std::exception& e) {
        // The guard inside the try block is gone by now. SetLastRefusal locks the same mutex,
        // which is not recursive.
        SetLastRefusal(e.what());
        return 0;
    }
}

void TwDisconnect(TwHandle* handle) {
    if (!handle || !*handle) {
        return;
    }
    auto& registry = tarnway::TheRegistry();
    {
        std::lock_guard guard(registry.lock);
        // The erase decides under the lock who deletes: only the call that really removed the
        // entry goes on. For a handle that is not in the set, the caller's variable stays as it
        // was.
        if (registry.live.erase(*handle) == 0) {
            return;
        }
    }
    delete *handle;
    *handle = nullptr;
}
