#pragma once

#include <atomic>
#include <string>
#include <thread>

// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    // `headers` are whole lines, each ending in "\r\n".
    static std::string Response(int status, const std::string& body, const std::string& headers = {});

    // With an empty response it accepts connections and never answers.
    explicit LoopbackServer(std::string response);
    ~LoopbackServer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    int Requests() const { return requests; }

private:
    void Serve(const std::string& response);

    int listener;
    int port = 0;
    std::atomic<int> requests = 0;
    std::thread thread;
};
