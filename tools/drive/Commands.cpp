/*
 * Turns one line of text into calls on the drive and one line of JSON. The first word picks a
 * handler from a table; the handler takes its arguments from the rest of the line, acts, and may
 * add fields to the answer. Bad words and failed actions alike are thrown as std::runtime_error,
 * which execute turns into an error answer.
 */
#include "tools/drive/Commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Label.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 1e6;

// The words after a command's name. A command reads all of them before it does anything.
class Words {
 public:
  explicit Words(std::istringstream& line) : line_(line) {}

  // Braces evaluate from left to right, so x is read before y; the arguments of a plain function
  // call would have no such order.
  Point point() { return {read<float>("a number"), read<float>("a number")}; }
  double lastSeconds() {
    const auto seconds = read<double>("a time in seconds");
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("the time is out of range");
    end();
    return seconds;
  }
  int lastFinger() {
    // The finger may be left out: "down 10 20" is finger 0, "down 10 20 1" is finger 1.
    const int finger = atEnd() ? 0 : read<int>("a finger's number");
    end();
    return finger;
  }
  // The rest of the line, which may hold blanks.
  std::string lastName() {
    // atEnd() has already skipped the leading blanks, so only trailing ones, a carriage return
    // included, are left to trim.
    std::string name;
    if (atEnd() || !std::getline(line_, name)) throw std::runtime_error("expected a name");
    return name.substr(0, name.find_last_not_of(" \t\r") + 1);
  }
  void end() {
    if (!atEnd()) throw std::runtime_error("too many words");
  }

 private:
  // Reading the last word may already have reached the end; if not, blanks are skipped first, so
  // that trailing ones do not count as a word.
  bool atEnd() { return line_.eof() || (line_ >> std::ws).eof(); }
  template <class Number>
  Number read(const std::string& what) {
    Number number{};
    // Stops at the first character that does not fit: for an int, "1.5" gives 1 and leaves ".5",
    // which end() then reports as too many words.
    if (!(line_ >> number)) throw std::runtime_error("expected " + what);
    return number;
  }

  std::istringstream& line_;
};

Json describe(const Node& node) {
  const auto* label = dynamic_cast<const Label*>(&node);
  const Rect box = node.screenBox();
  // The box is given as two corners on the screen, not as a corner and a size.
  return {{"kind", node.kind()},
          {"file", node.file()},
          {"text", label ? label->text() : ""},
          {"x", node.position().x},
          {"y", node.position().y},
          {"z", node.z()},
          {"tag", node.tag()},
          {"opacity", node.opacity()},
          {"shown", node.isShown()},
          {"box", {box.x, box.y, box.right(), box.top()}}};
}

void describeState(Drive& drive, Json& answer) {
  answer["scene"] = drive.sceneName();
  answer["depth"] = director().depth();
  answer["input"] = input().isEnabled();
  // Created up front, so that a list with no entries is answered as [] and not left out.
  for (const char* list : {"nodes", "host", "looping"}) answer[list] = Json::array();
  for (const Node* node : drive.scene().flattened()) answer["nodes"].push_back(describe(*node));
  for (const auto& call : drive.host.calls) answer["host"].push_back(call.method);
  for (const auto& [id, file] : audio().looping()) answer["looping"].push_back(file);
  answer["sounds"] = drive.sounds;
  answer["missing"] = assets().missing();
  answer["settings"] = Json::parse(settings().toJson());
}

// Shared by down and move. Both arguments are read before the event is sent, so a bad finger
// number touches nothing.
void touch(Drive& drive, Words& words, void (Drive::*event)(Point, int)) {
  const Point point = words.point();
  (drive.*event)(point, words.lastFinger());
}

using Command = void (*)(Drive&, Words&, Json& answer);

const std::map<std::string, Command> kCommands{
    {"wait", [](Drive& drive, Words& words, Json&) { drive.wait(words.lastSeconds()); }},
    {"down", [](Drive& drive, Words& words, Json&) { touch(drive, words, &Drive::down); }},
    {"move", [](Drive& drive, Words& words, Json&) { touch(drive, words, &Drive::move); }},
    {"up", [](Drive& drive, Words& words, Json&) { drive.up(words.lastFinger()); }},
    {"open", [](Drive& drive, Words& words, Json&) { drive.open(words.lastName()); }},
    {"shot", [](Drive& drive, Words& words, Json&) { drive.shot(words.lastName()); }},
    {"tap",
     [](Drive& drive, Words& words, Json&) {
       const Point point = words.point();
       words.end();
       drive.tap(point);
     }},
    {"drag",
     [](Drive& drive, Words& words, Json&) {
       const Point from = words.point();
       const Point to = words.point();
       drive.drag(from, to, words.lastSeconds());
     }},
    {"back",
     [](Drive& drive, Words& words, Json&) {
       words.end();
       drive.back();
     }},
    {"state",
     [](Drive& drive, Words& words, Json& answer) {
       words.end();
       describeState(drive, answer);
     }},
    {"solve",
     [](Drive& drive, Words& words, Json& answer) {
       words.end();
       // Taken before playing, because the player may end in another scene.
       const std::string scene = drive.sceneName();
       const bool solved = solve(drive);
       // Set before the throw below, so the answer to a failed solve still lists what was played.
       answer["played"] = drive.takePlayed();
       if (!solved) throw std::runtime_error(scene + (hasPlayer(scene) ? " could not be finished" : " has no player"));
     }},
    {"mash",
     [](Drive& drive, Words& words, Json& answer) {
       mash(drive, words.lastSeconds());
       answer["played"] = drive.takePlayed();
     }},
};

}  // namespace

std::string execute(Drive& drive, const std::string& line) {
  // The JSON type keeps insertion order, so "ok" stays first in the answer even when it is
  // overwritten below.
  Json answer{{"ok", true}};
  try {
    std::istringstream stream(line);
    std::string name;
    stream >> name;
    if (!kCommands.contains(name)) throw std::runtime_error("unknown command '" + name + "'");
    Words words(stream);
    // Drops what was recorded earlier, so that "played" covers this command alone.
    drive.takePlayed();
    kCommands.at(name)(drive, words, answer);
  } catch (const std::runtime_error& error) {
    // Drive::OutOfTime arrives here too, as it derives from std::runtime_error. Fields that the
    // handler had already set remain.
    answer["ok"] = false;
    answer["error"] = error.what();
  }
  // Bytes that are not valid UTF-8 are replaced; by default dump() would throw on them.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
