/*
 * Drives an Editor with one random command at a time and tells what was done in a short text.
 * RunRandomCommand hands over to RunOne, which draws a kind, then its arguments, and calls the
 * editor. The draws come from the caller's generator, so a sequence follows from its seed and from
 * the state of the set. Where a command makes the editor ask something, the answer must be queued
 * on the platform before the call, and none may be left over for a later question.
 */
#include "random_commands.h"

#include <QFileInfo>

namespace {

// Gives 0 to n - 1, both ends included, so n must be at least 1.
int Below(std::mt19937& random, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// The question a replacement of the set puts when there is work to lose;
// true when it is answered "Отмена".
bool AnswerTheQuestionOfWork(Editor& editor, ScriptedPlatform& platform, std::mt19937& random) {
  // Nothing is queued when the editor has nothing to ask about: an unused answer would stay in the
  // queue and be taken by some later question. Otherwise one time in four the answer is Cancel.
  if (!editor.IsModified() && !editor.GridHoldsUnstoredDots()) return false;
  const bool cancel = Below(random, 4) == 0;
  platform.saveChangesAnswers.push_back(cancel ? Platform::UnsavedWork::Cancel
                                               : Platform::UnsavedWork::Discard);
  return cancel;
}

std::string RunOne(Editor& editor, ScriptedPlatform& platform, std::mt19937& random,
                   const RandomCommandFiles& files, bool& choice) {
  Workspace& ws = editor.workspace();
  // Twenty equal draws: the dot and the transform own two numbers each and so come up twice as
  // often as the others; 19 is left to the default, the save.
  const int kind = Below(random, 20);
  switch (kind) {
    case 0:
    case 1: {
      const int c = Below(random, ws.font.X), r = Below(random, ws.font.Y);
      // The last argument is the dot's state as it stands before the press.
      editor.PressDot(c, r, ws.edit.EditMatrix[c][r] != 0);
      return "dot " + std::to_string(c) + "," + std::to_string(r);
    }
    case 2:
      editor.ClearGlyph();
      return "clear";
    case 3:
      editor.InvertGlyph();
      return "invert";
    case 4:
      editor.StoreGlyph();
      return "store";
    case 5: {
      const int entry = Below(random, 16);
      choice = true;
      editor.SelectEntry(entry, true);
      return "entry " + std::to_string(entry);
    }
    case 6: {
      const int c = Below(random, 16), r = Below(random, 16);
      const bool right = Below(random, 4) == 0;
      // A left click counts as a choice of glyph, and so does a right one in copy mode. Worked out
      // before the call, from the mode in which the click arrives.
      choice = !right || ws.edit.CopyMode;
      editor.SelectTableCell(c, r, right);
      return "table " + std::to_string(c) + "," + std::to_string(r) + (right ? " right" : "");
    }
    case 7: {
      const int step = Below(random, 2) == 0 ? -1 : 1;
      editor.StepWidth(step);
      return step > 0 ? "X+" : "X-";
    }
    case 8: {
      const int step = Below(random, 2) == 0 ? -1 : 1;
      editor.StepHeight(step);
      return step > 0 ? "Y+" : "Y-";
    }
    case 9: {
      const std::string count = std::to_string(kMinGlyphCount + Below(random, 253));
      editor.EnterGlyphCount(count);
      return "count " + count;
    }
    case 10:
    case 11: {
      // One draw in ten turns the whole set, sizes and all.
      const int which = Below(random, 10);
      // 0 to 8 are taken as GlyphTransform values below, so a change in the number of transforms
      // has to change this draw too.
      if (which == 9) {
        const bool right = Below(random, 2) == 0;
        editor.TurnWholeSet(right);
        return Editor::TurnSetName(right).toStdString();
      }
      const auto transform = static_cast<GlyphTransform>(which);
      const bool wholeSet = Below(random, 2) == 0;
      editor.Transform(transform, wholeSet);
      return Editor::TransformName(transform).toStdString() + (wholeSet ? " (set)" : "");
    }
    case 12: {
      const auto direction = static_cast<ShiftDirection>(Below(random, 4));
      editor.Shift(direction);
      return "shift " + std::to_string(static_cast<int>(direction));
    }
    case 13: {
      // A shape traced from one cell to another, then merged or dropped.
      const Tool tools[] = {Tool::Line, Tool::Rectangle, Tool::FilledRectangle, Tool::Ellipse,
                            Tool::FilledEllipse};
      // Point is not among the five, since it traces no shape; it is chosen again at the end, so
      // that the next command does not start with a shape tool.
      editor.ChooseTool(tools[Below(random, 5)]);
      editor.MovePointer(Below(random, ws.font.X), Below(random, ws.font.Y));
      editor.ClickShape();
      editor.MovePointer(Below(random, ws.font.X), Below(random, ws.font.Y));
      editor.ClickShape();
      // Three shapes in four are merged, by key 13; the rest are dropped, by key 27.
      const bool merge = Below(random, 4) != 0;
      editor.PressShapeKey(merge ? 13 : 27);
      editor.ChooseTool(Tool::Point);
      return merge ? "shape merged" : "shape dropped";
    }
    case 14:
      switch (Below(random, 5)) {
        case 0:
          editor.ChooseOrientation(Below(random, 2) ? Orientation::V : Orientation::G);
          return "orientation";
        case 1:
          editor.ChooseByteOrder(Below(random, 2) ? ByteOrder::H : ByteOrder::L);
          return "byte order";
        case 2:
          editor.ChooseBitOrder(Below(random, 2) ? BitOrder::S : BitOrder::R);
          return "bit order";
        case 3:
          editor.ToggleHexKind();
          return "hex kind";
        default:
          editor.CloseLayoutSettings();
          return "settings closed";
      }
    case 15: {
      // The + 1 lets kMaxDots itself be drawn, so both limits of a side are tried.
      const std::string x = std::to_string(kMinSide + Below(random, kMaxDots - kMinSide + 1));
      const std::string y = std::to_string(kMinSide + Below(random, kMaxDots - kMinSide + 1));
      const std::string count = std::to_string(kMinGlyphCount + Below(random, 253));
      // The result is not needed here: unlike the loads below, a new set opens no file dialog that
      // would want an answer after this one.
      AnswerTheQuestionOfWork(editor, platform, random);
      editor.NewSet(x, y, count, false);
      return "new set " + x + "x" + y + " " + count;
    }
    case 16:
      // Half the draws try the set file. The other half, and those without a set file, go on to
      // the hex file, and with no hex file either nothing is loaded.
      if (Below(random, 2) == 0 && !files.setFile.empty()) {
        // After Cancel no file name is queued, because the editor is to stop before the open
        // dialog and the name would wait for a later load.
        if (AnswerTheQuestionOfWork(editor, platform, random)) {
          editor.LoadSet();
          return "load set cancelled";
        }
        platform.openAnswers.push_back(files.setFile);
        // Agrees to a file whose format differs from the set's. The question may not come up, so
        // the queue is cleared after the load.
        platform.mismatchAnswers.push_back(true);
        editor.LoadSet();
        platform.mismatchAnswers.clear();
        return "load set";
      }
      if (!files.hexFile.empty()) {
        if (AnswerTheQuestionOfWork(editor, platform, random)) {
          editor.LoadHex();
          return "load hex cancelled";
        }
        platform.openAnswers.push_back(files.hexFile);
        editor.LoadHex();
        return "load hex";
      }
      return "no load";
    case 17:
      editor.StartCopyMode();
      return "copy mode";
    case 18:
      switch (Below(random, 6)) {
        case 0:
          editor.StepGlyphWidth(-1, Below(random, 2) == 0);
          return "narrower";
        case 1:
          editor.StepGlyphWidth(+1, Below(random, 2) == 0);
          return "wider";
        case 2:
          editor.WidthFromDrawing(Below(random, 2) == 0);
          return "width from drawing";
        case 3:
          editor.StepBaseline(-1);
          return "baseline up";
        case 4: {
          const CodePage page = CodePages()[static_cast<std::size_t>(
              Below(random, static_cast<int>(CodePages().size())))];
          // Answered only when glyphs would move: move, keep their codes or cancel.
          const auto answer = static_cast<Platform::PageChange>(Below(random, 3));
          // The count before the call shows afterwards whether the question was put; the answer
          // goes into the text only then, since otherwise it had no effect.
          const std::size_t asked = platform.pageChangeQuestions.size();
          platform.pageChangeAnswers = {answer};
          editor.ChooseCodePage(page);
          platform.pageChangeAnswers.clear();
          const char* answers[] = {" move", " keep", " cancel"};
          return std::string("code page ") + CodePageName(page) +
                 (platform.pageChangeQuestions.size() > asked ? answers[static_cast<int>(answer)]
                                                              : "");
        }
        default:
          editor.StepBaseline(+1);
          return "baseline down";
      }
    default:
      if (files.saveFile.empty()) return "no save";
      // The first save to this path meets no replace question and later ones do, which is why that
      // answer depends on the file being there.
      platform.saveAnswers.push_back(files.saveFile);
      // Saved over the last save: the editor asks before replacing it.
      if (QFileInfo::exists(QString::fromStdString(files.saveFile)))
        platform.replaceAnswers.push_back(true);
      editor.SaveSet();
      return "save";
  }
}

}  // namespace

RandomCommand RunRandomCommand(Editor& editor, ScriptedPlatform& platform, std::mt19937& random,
                               const RandomCommandFiles& files) {
  // choice starts false, and RunOne sets it only for an entry or a table click, so the other kinds
  // count as steps.
  RandomCommand command;
  command.text = RunOne(editor, platform, random, files, command.choice);
  return command;
}
