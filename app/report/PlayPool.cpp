/*
 * Runs plays in forked child processes and brings their outcomes back as one line of text through
 * a pipe. RunPlays keeps a queue of at most `jobs` children: Start forks one, Finish reads its
 * line and reaps it, and Encode and Decode agree on the line's format. The oldest child is always
 * taken first, so a slow play holds back the reporting of later ones but never changes their
 * order.
 */
#include "app/report/PlayPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace app {
namespace {

// A child's one line to its parent: "ok" and the outcome's figures, or "error" and the text.
std::string Encode(const std::optional<LevelOutcome>& o, const std::string& error) {
    // Decode cuts off this six-character prefix, so the two must change together.
    if (!o) return "error " + error;
    std::ostringstream out;
    // Nine significant digits are enough to restore any float exactly; the stream's default of six
    // is not.
    out.precision(9);
    out << "ok " << o->level << ' ' << o->win << ' ' << o->friendsCollected << ' ' << o->friendsSaved << ' '
        << o->friendsPlaced << ' ' << o->coins << ' ' << o->multiplier << ' ' << o->seconds << ' '
        << static_cast<int>(o->skill);
    return out.str();
}

// Fields are read in the order Encode writes them. A line that is empty or cut short, as from a
// child that crashed, falls through to the error.
std::optional<LevelOutcome> Decode(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string kind;
    in >> kind;
    if (kind == "ok") {
        LevelOutcome o;
        int skill = 0;
        if (in >> o.level >> o.win >> o.friendsCollected >> o.friendsSaved >> o.friendsPlaced >> o.coins >> o.multiplier >>
            o.seconds >> skill) {
            o.skill = static_cast<autoplay::Skill>(skill);
            return o;
        }
    }
    error = kind == "error" ? text.substr(6) : "the play's process ended without an outcome";
    return std::nullopt;
}

struct Child {
    pid_t pid = -1;
    int pipe = -1;
    std::size_t job = 0;
};

// Reads until end of file, which comes once no process holds the pipe's write end any more.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

bool Start(const PlayJob& play, std::size_t job, Child& child, std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "no pipe for a play's process";
        return false;
    }
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        error = "no process for a play";
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string why;
        const auto outcome = play(why);
        const std::string line = Encode(outcome, why);
        // The child leaves through _exit, so it runs neither the parent's exit handlers nor its
        // static destructors.
        const bool written = ::write(fds[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent has closed its own write end by now; otherwise ReadAll would never see the end of
    // the line.
    child = {pid, fds[0], job};
    return true;
}

// Waits for the child, takes its line; the text of its failure when there is none.
std::optional<LevelOutcome> Finish(const Child& child, std::string& error) {
    // Reading comes before waiting: a child blocked on a full pipe would never exit.
    const std::string text = ReadAll(child.pipe);
    ::close(child.pipe);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    return Decode(text, error);
}

}  // namespace

bool RunPlays(const std::vector<PlayJob>& plays, int jobs, const std::function<void(std::size_t, const LevelOutcome&)>& done,
              std::size_t& failed, std::string& error) {
    if (jobs <= 1) {
        for (std::size_t i = 0; i < plays.size(); ++i) {
            const auto outcome = plays[i](error);
            if (!outcome) {
                failed = i;
                return false;
            }
            done(i, *outcome);
        }
        return true;
    }
    // Children are taken back in the order they were started, so outcomes come in the jobs' order.
    std::vector<Child> running;
    std::size_t next = 0;
    bool ok = true;
    // With 2 jobs and 5 plays, 0 and 1 start, 0 is finished, 2 starts beside 1, and so on.
    while (ok && (next < plays.size() || !running.empty())) {
        while (ok && next < plays.size() && running.size() < static_cast<std::size_t>(jobs)) {
            Child child;
            ok = Start(plays[next], next, child, error);
            if (!ok) {
                failed = next;
                break;
            }
            running.push_back(child);
            ++next;
        }
        // Reached when a start failed with no child left to take back.
        if (running.empty()) break;
        const Child oldest = running.front();
        running.erase(running.begin());
        const auto outcome = Finish(oldest, error);
        // After a failed start, an older play that also fails replaces its index and error, so the
        // earliest failure is the one reported.
        if (!outcome) {
            failed = oldest.job;
            ok = false;
        } else if (ok) {
            done(oldest.job, *outcome);
        }
    }
    // Children still running after a failure are waited for too, leaving no zombies; their
    // outcomes are dropped and their errors kept apart from the one reported.
    std::string ignored;
    for (const Child& child : running) Finish(child, ignored);
    return ok;
}

}  // namespace app
